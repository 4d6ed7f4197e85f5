#include "settings/pages/common/PageRows.h"

#include "UICommon/InputMethod/InputMethod.h"
#include "UICommon/UIKernel/LanguageHelper.h"

qCheckBox* PageRows::CreateSwitch() const
{
    auto* toggle = new qCheckBox(m_pPage);
    toggle->hide();
    return toggle;
}

QLineEdit* PageRows::CreateEdit(EDIT_TYPE type, const char* inputMethods) const
{
    auto* edit = new QLineEdit(m_pPage);
    edit->hide();
    qLineEditUtility::SetLineEditStyle(edit, Qt::black);
    qLineEditUtility::SetMaxLength(edit, type);
    qInstallIME(edit, inputMethods);
    return edit;
}

QWidgetPair& PageRows::Add(const char* label, QWidget* editor)
{
    QWidgetPair row;
    row.label = TranslateText(label);
    row.widget = editor;
    m_rows.append(row);
    return m_rows.last();
}

qCheckBox* PageRows::AddSwitch(const char* label)
{
    qCheckBox* toggle = CreateSwitch();
    Add(label, toggle);
    return toggle;
}
