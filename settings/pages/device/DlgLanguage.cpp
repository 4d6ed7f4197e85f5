/*
 * Builds one radio row for each named language and keeps the names in a parallel list, so a row
 * index is also an index into that list. Loading marks the row of the language in use. Saving is
 * split in two: a short timer starts the switch while a note holds the save, and the timer's slot
 * leaves the result in a shared flag and closes the note.
 */
#include "settings/pages/device/DlgLanguage.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Language.h"
#include "settings/pages/common/Notes.h"

#include <QTimer>

namespace {

constexpr int SWITCH_DELAY_MS = 10;

NS_SETTING::CLanguageController* Controller()
{
    return NS_SETTING::CLanguageController::GetInstance();
}

} // namespace

CDlgLanguage::CDlgLanguage(QWidget* parent) : CDlgBaseSubPage(parent)
{
    InitData();
}

void CDlgLanguage::InitData()
{
    LanguageItemListData list;
    if (!Controller()->GetLanguageList(&list))
        return;
    m_languages.clear();
    QVector<QWidgetPair> rows;
    for (const LanguageItemData& language : list.items) {
        // An unnamed language is left out of both the rows and the list, so they stay in step:
        // "A", "", "B" gives row 0 for "A" and row 1 for "B".
        if (language.name.empty())
            continue;
        QWidgetPair row;
        row.label = TranslateText(QString::fromStdString(language.name));
        row.itemType = ITEM_RADIO;
        rows.append(std::move(row));
        m_languages.push_back(language.name);
    }
    if (!rows.isEmpty())
        AddWidget(rows, true);
}

bool CDlgLanguage::LoadPageData()
{
    const auto current = std::find(m_languages.begin(), m_languages.end(), Controller()->GetCurrentLanguage());
    if (current == m_languages.end())
        return false;
    SetCurrentIndex(static_cast<int>(current - m_languages.begin()));
    return true;
}

const std::string* CDlgLanguage::SelectedLanguage() const
{
    // The cast turns a negative index such as -1 into a huge number, so the one bound check below
    // covers both ends.
    const auto index = static_cast<unsigned>(m_pFrameList->GetSelectDataIndex());
    return index < m_languages.size() ? &m_languages[index] : nullptr;
}

bool CDlgLanguage::IsStatusChanged()
{
    const std::string* selected = SelectedLanguage();
    return selected && *selected != Controller()->GetCurrentLanguage();
}

// The switch happens while the note is up, so that the user sees that the phone is busy.
bool CDlgLanguage::SavePageData()
{
    m_bSwitched = false;
    // The timer must be started before the note is shown, because the result is read as soon as
    // Show returns.
    QTimer::singleShot(SWITCH_DELAY_MS, this, &CDlgLanguage::OnSaveLanguageData);
    m_waitBox.Show(TranslateText("Language initializing. Please wait..."), POPUPBOX_NOTE, NO_TIMEOUT);
    if (!m_bSwitched && IsTopPage()) // a page that has been closed meanwhile has nobody to tell
        SaveFailed();
    return m_bSwitched;
}

void CDlgLanguage::OnSaveLanguageData()
{
    if (!m_waitBox.IsOpen())
        return; // The note was closed by other means, and the save has been reported as failed.
    const std::string* selected = SelectedLanguage();
    // With no row selected, or the language already in use, nothing is switched and the save
    // counts as done.
    m_bSwitched =
        !selected || *selected == Controller()->GetCurrentLanguage() || Controller()->SetCurrentLanguage(*selected);
    m_waitBox.Close(POPUPBOX_OK);
}
