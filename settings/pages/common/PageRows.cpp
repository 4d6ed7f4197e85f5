#include "settings/pages/common/PageRows.h"

#include "UICommon/InputMethod/InputMethod.h"
#include "UICommon/UIKernel/LanguageHelper.h"
#include "settings/pages/common/FieldText.h"

#include <QComboBox>

#include <algorithm>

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
    ShowStartWithoutFocus(edit);
    return edit;
}

QLineEdit* PageRows::CreateSecretEdit(EDIT_TYPE type, const char* inputMethods) const
{
    QLineEdit* edit = CreateEdit(type, inputMethods);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QWidgetPair& PageRows::Add(const char* label, QWidget* editor)
{
    QWidgetPair row;
    row.label = TranslateText(label);
    row.widget = editor;
    m_rows.append(std::move(row));
    return m_rows.last();
}

qCheckBox* PageRows::AddSwitch(const char* label)
{
    qCheckBox* toggle = CreateSwitch();
    Add(label, toggle);
    return toggle;
}

QComboBox* PageRows::CreateChoice(const std::vector<Choice>& choices) const
{
    auto* box = new QComboBox(m_pPage);
    box->hide();
    qComboBoxUtility::SetComboBoxStyle(box, Qt::black);
    for (const Choice& choice : choices)
        box->addItem(TranslateText(choice.text), choice.value);
    return box;
}

QLabel* PageRows::CreateLabel() const
{
    auto* label = new QLabel(m_pPage);
    label->hide();
    label->setTextFormat(Qt::PlainText);
    SetWgtFontColor(label, FONT_LABEL, Qt::color0);
    return label;
}

QLineEdit* PageRows::AddEdit(const char* label, EDIT_TYPE type, const char* inputMethods)
{
    QLineEdit* edit = CreateEdit(type, inputMethods);
    Add(label, edit);
    return edit;
}

QLineEdit* PageRows::AddSecretEdit(const char* label, EDIT_TYPE type, const char* inputMethods)
{
    QLineEdit* edit = CreateSecretEdit(type, inputMethods);
    Add(label, edit);
    return edit;
}

QComboBox* PageRows::AddChoice(const char* label, const std::vector<Choice>& choices)
{
    QComboBox* box = CreateChoice(choices);
    Add(label, box);
    return box;
}

QWidgetPair& PageRows::AddLink(const QString& label, QWidget* value, const char* action)
{
    QWidgetPair& row = Add("", value);
    row.label = label;
    row.action = action;
    row.itemType = ITEM_MENU;
    row.rightAligned = true;
    return row;
}

void AddLevels(QComboBox* box, int first, int last)
{
    for (int level = first; level <= last; ++level)
        box->addItem(QString::number(level), level);
}

void SelectChoice(QComboBox* box, int value)
{
    box->setCurrentIndex(std::max(box->findData(value), 0));
}
