// The auto answer page: a switch for each of the phone's lines, whether or not the line has an account.
#pragma once

#include "platform/CallFeatures.h"
#include "platform/SubPage.h"

#include <array>

class qCheckBox;

class CDlgAutoAnswer : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CDlgAutoAnswer(QWidget* parent);

    // True even when some lines could not be read: they keep what they showed.
    bool LoadPageData() override;
    bool IsStatusChanged() override;
    // Writes nothing while every switch shows what the load put there. Otherwise writes every line, except one that was
    // never read and whose switch the user has left alone.
    bool SavePageData() override;

private:
    struct Line
    {
        qCheckBox* toggle = nullptr;
        bool shown = false; // what the page put into the switch
        bool read = false;
    };

    void InitData();

    std::array<Line, MAX_ACCOUNT_NUM> m_lines;
};
