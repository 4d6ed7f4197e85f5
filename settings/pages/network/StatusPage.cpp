/*
 * Builds the "name: value" rows of pages that only show values, and turns values into label text,
 * either straight from UTF-8 or through a table of translated names.
 */
#include "settings/pages/network/StatusPage.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "settings/pages/common/Softkeys.h"

bool CStatusPage::GetSoftkeyData(std::vector<CSoftKeyBarData>& keys)
{
    // A list too short to reach SOFTKEY_SAVE is left as it is, since indexing it would read past
    // its end.
    if (keys.size() > SOFTKEY_SAVE)
        RemoveSoftkey(keys[SOFTKEY_SAVE]);
    return true;
}

void CStatusPage::DisablePressEffect()
{
    SetListHasPressEffect(false);
    m_pFrameList->SetItemClickBG("");
}

QLabel* CStatusPage::CreateLabel()
{
    return PageRows(this).CreateLabel();
}

QLabel* CStatusPage::CreateScrollingLabel()
{
    auto* label = new qScrollTextLabel(this);
    label->hide();
    // Values come from outside the page, so tags in one must show as typed, not as formatting.
    label->setTextFormat(Qt::PlainText);
    SetWgtFontColor(label, FONT_LABEL, Qt::color0);
    return label;
}

void CStatusPage::AddValue(PageRows& rows, const char* name, QLabel* value)
{
    QWidgetPair& row = rows.Add(name, value);
    row.label += ':';
    row.pressEffect = false;
}

void CStatusPage::ShowText(QLabel* label, const std::string& utf8)
{
    label->setText(QString::fromStdString(utf8));
}

QString CStatusPage::NameOf(int value, std::initializer_list<Choice> names)
{
    for (const Choice& name : names) {
        if (name.value == value)
            return TranslateText(name.text);
    }
    return {};
}
