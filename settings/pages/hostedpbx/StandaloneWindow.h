// The base of the call-centre and hot-desking windows. Each is a top window of its own, built anew whenever it opens,
// rather than a page beside a menu. It draws its softkeys itself and takes the Cancel and OK keys as Back and Save.
#pragma once

#include "platform/SubPage.h"

class CStandaloneWindow : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CStandaloneWindow(QWidget* parent);

    // The keys of such a window: Cancel goes back, unless it only closes a combo box's list, and OK saves.
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    // For a window that connects them to RefreshSoftkey() and ProcessPageAction().
    void OnRefreshSoftkey();
    void OnProcessPageAction(const QString& action);

protected:
    // The list of rows, placed inside the window.
    void PlaceList(const QRect& rect);
    // Builds the softkeys anew with GetSoftkeyData() and puts them on the bar.
    void RedrawSoftkeys();
    // Whether the keypad is in a text field, which wants the input-method softkeys.
    bool IsEditing() const;
    // The default "IME" and "IMEDELETE" actions; false for any other.
    bool RunInputAction(const QString& action);
};
