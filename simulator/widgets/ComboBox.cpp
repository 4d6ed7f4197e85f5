/*
 * Replaces the drop-down list of a QComboBox by a selection box. SetUpComboBox installs one shared
 * filter, which swallows presses, keys and the wheel and turns a mouse release into PickFromList;
 * that gathers the entries, waits in PickText and sets the new index. PickText needs no combo box:
 * it hands a ChoiceList to the message box, which serves as the list's delegate and remembers the
 * row acted on.
 */
#include "simulator/widgets/ComboBox.h"

#include "platform/FrameList.h"
#include "platform/Widgets.h"
#include "settings/frame/MsgBox.h"
#include "settings/frame/SettingItem.h"
#include "simulator/widgets/Look.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>

namespace {

class ChoiceList : public IFrameListDelegate
{
public:
    explicit ChoiceList(QStringList texts, std::function<void(int)> highlighted = {})
        : m_texts(std::move(texts)), m_highlighted(std::move(highlighted))
    {}

    void OnLoadData(CFrameListBase* list, int /*current*/, int /*visibleCount*/) override
    {
        // The flag lets only the first load connect the callback; a second connection would report
        // each move twice.
        if (m_highlighted && !std::exchange(m_bFollowing, true))
            QObject::connect(list, &CFrameListBase::CurrentIndexChanged, list, m_highlighted);
        for (int index = 0; index < m_texts.size(); ++index) {
            QWidgetPair row;
            row.label = m_texts.at(index);
            row.dataIndex = index;
            list->AddItem(new CSettingRadioItem(list, row));
        }
    }

    void OnItemAction(CFrameListBase* /*list*/, CListItem* item, int /*action*/) override
    {
        m_iPicked = item->GetDataIndex();
    }

    int Picked() const { return m_iPicked; }

private:
    QStringList m_texts;
    std::function<void(int)> m_highlighted;
    bool m_bFollowing = false;
    int m_iPicked = -1;
};

// Keeps from the combo box whatever would open its drop-down list or change its entry by accident.
class ComboBoxFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QComboBox*>(watched);
        if (!box) // It is being destroyed.
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            // The release must fall inside the box, so a press that is dragged off it opens
            // nothing.
            if (box->isEnabled() && box->rect().contains(static_cast<QMouseEvent*>(event)->pos()))
                sim::PickFromList(box);
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
            return true;
        case QEvent::Wheel:
            // The box never sees the wheel and keeps its entry, while the ignored event lets Qt
            // offer it to the parent widget.
            event->ignore();
            return true;
        default:
            return false;
        }
    }
};

} // namespace

int sim::PickText(const QString& title, const QStringList& texts, int current, std::function<void(int)> highlighted)
{
    ChoiceList choices(texts, std::move(highlighted));
    const int result = MsgBox_PopupSelectBox(POPUPBOX_CONFIRM, current, &choices, title, NO_TIMEOUT, {}, {});
    // A row counts only if the box ended with OK; OK without any row acted on still gives -1, the
    // initial value of m_iPicked.
    return result == POPUPBOX_OK ? choices.Picked() : -1;
}

void sim::PickFromList(QComboBox* box)
{
    QStringList texts;
    for (int index = 0; index < box->count(); ++index)
        texts << box->itemText(index);
    if (texts.isEmpty())
        return;
    const auto* row = qobject_cast<CListItem*>(box->parentWidget());
    // As in a drop-down list, each entry that the user moves to is highlighted.
    const QPointer<QComboBox> guarded(box);
    // The combo box may be deleted while the selection box is up, so both the callback and the
    // code after the call go through the QPointer.
    const int picked =
        PickText(row ? row->GetLabelText() : QString(), texts, box->currentIndex(), [guarded](int index) {
            if (guarded)
                emit guarded->highlighted(index);
        });
    if (!guarded)
        return;
    // The entries may have changed while the user was choosing, so the index is checked against
    // the present count.
    if (picked >= 0 && picked < box->count())
        box->setCurrentIndex(picked);
}

void qComboBoxUtility::SetComboBoxStyle(QComboBox* box, const QColor& textColor)
{
    if (!box)
        return;
    QPalette palette = box->palette();
    // Only these two groups are set; the text of a disabled box keeps its colour.
    palette.setColor(QPalette::Active, QPalette::Text, textColor);
    palette.setColor(QPalette::Inactive, QPalette::Text, textColor);
    box->setPalette(palette);
    box->resize(sim::EDITOR_SIZE);
    SetUpComboBox(box);
}

void qComboBoxUtility::SetUpComboBox(QComboBox* box)
{
    // The filter belongs to qApp and is deleted with it. The QPointer then turns null, so a later
    // application object would get a new filter.
    static QPointer<ComboBoxFilter> filter;
    if (!filter)
        filter = new ComboBoxFilter(qApp);
    if (box) {
        box->setFocusPolicy(Qt::StrongFocus);
        box->installEventFilter(filter);
    }
}
