// Builds a page's editors and rows. Labels are English and are marked for translation here. An editor is a child of
// the page and stays hidden until a row shows it.
#pragma once

#include "platform/SubPage.h"
#include "platform/Widgets.h"
#include "settings/frame/LineEditUtility.h"

class QComboBox;

// An entry of a combo box: its English text and the value that it stands for.
struct Choice
{
    const char* text;
    int value;
};

// Entries for the numbers from `first` to `last`, shown as they are: numbers need no translation.
void AddLevels(QComboBox* box, int first, int last);
// Selects the entry that stands for the value, or the first entry when none does.
void SelectChoice(QComboBox* box, int value);

class PageRows
{
public:
    explicit PageRows(CDlgBaseSubPage* page) : m_pPage(page) {}

    qCheckBox* CreateSwitch() const;
    // The first of the comma-separated input methods is the one to start with.
    QLineEdit* CreateEdit(EDIT_TYPE type, const char* inputMethods) const;
    // An edit that shows a dot for each character: for passwords, PINs and keys.
    QLineEdit* CreateSecretEdit(EDIT_TYPE type, const char* inputMethods) const;
    QComboBox* CreateChoice(const std::vector<Choice>& choices) const;
    // Shows a value as plain text.
    QLabel* CreateLabel() const;

    // The row stays valid for further settings until the next one is added.
    QWidgetPair& Add(const char* label, QWidget* editor);
    qCheckBox* AddSwitch(const char* label);
    QLineEdit* AddEdit(const char* label, EDIT_TYPE type, const char* inputMethods);
    QLineEdit* AddSecretEdit(const char* label, EDIT_TYPE type, const char* inputMethods);
    QComboBox* AddChoice(const char* label, const std::vector<Choice>& choices);
    // A row that leads on, with an optional value at its right. The label is shown as it is given.
    QWidgetPair& AddLink(const QString& label, QWidget* value = nullptr, const char* action = "enter");

    // Replaces the page's rows by these.
    void Show() { m_pPage->AddWidget(m_rows, true); }

private:
    CDlgBaseSubPage* m_pPage;
    QVector<QWidgetPair> m_rows;
};
