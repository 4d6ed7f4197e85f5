// The three call-centre windows on which a value is either typed into the entry row at the top or picked from the
// values that the call centre offers, and then sent: a disposition code for a call, the supervisor to whom a call is
// escalated, and the reason for becoming unavailable.
#pragma once

#include "settings/pages/hostedpbx/StandaloneWindow.h"

class QLabel;
class QLineEdit;

// What sets one of these windows apart. Texts are English.
struct CodeListForm
{
    const char* title;
    const char* entryLabel;
    const char* entryAction;
    const char* exitTitle;
    bool inputKeysOnEntryOnly; // the input-method softkeys go while a value row is selected
    bool closesOnSave;         // else sending leaves the window itself
};

class CACDCodeListPage : public CStandaloneWindow
{
    Q_OBJECT
public:
    void Init() override;
    // Builds the rows anew from the call centre's values. The typed text stays.
    bool LoadPageData() override;
    bool IsStatusChanged() override { return false; }
    // Sends the selected value, or the typed one; also an empty one.
    bool SavePageData() override;
    bool SaveCompleted() override { return false; }
    void SetData(void* /*data*/) override {}
    bool GetSoftkeyData(std::vector<CSoftKeyBarData>& keys) override;
    bool OnAction(const QString& action) override;

    // A value row: the title that it shows and the value that it sends, both UTF-8.
    struct Entry
    {
        std::string title;
        std::string value;
    };

protected:
    CACDCodeListPage(QWidget* parent, const CodeListForm& form);

    // In the order of the rows, without the entries that get none.
    virtual std::vector<Entry> GetEntries() const = 0;
    virtual void Send(const std::string& value) = 0;

private:
    void InitData();

    const CodeListForm& m_form;
    QLineEdit* m_pEntry;
    std::vector<QLabel*> m_vecValueLabels; // the label of row k + 1 at k
};

// A code list that acts on a call. The call is named by the open request's data, an int, or by SetCallID().
class CACDCallCodePage : public CACDCodeListPage
{
    Q_OBJECT
public:
    void BeforeSetSubPage(void* data) override;
    void SetCallID(int callId) { m_iCallId = callId; }

protected:
    using CACDCodeListPage::CACDCodeListPage;

    int m_iCallId = -1;
};

class CDlgACDDispositionCode : public CACDCallCodePage
{
    Q_OBJECT
public:
    explicit CDlgACDDispositionCode(QWidget* parent);

protected:
    std::vector<Entry> GetEntries() const override;
    void Send(const std::string& value) override;
};

class CDlgACDEscalateTo : public CACDCallCodePage
{
    Q_OBJECT
public:
    explicit CDlgACDEscalateTo(QWidget* parent);

protected:
    std::vector<Entry> GetEntries() const override;
    void Send(const std::string& value) override;
};

// Sends the reason, asks to become unavailable with it, and goes back.
class CDlgACDUnavailableReason : public CACDCodeListPage
{
    Q_OBJECT
public:
    explicit CDlgACDUnavailableReason(QWidget* parent);

protected:
    std::vector<Entry> GetEntries() const override;
    void Send(const std::string& value) override;
};
