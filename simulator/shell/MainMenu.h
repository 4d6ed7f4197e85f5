// The main menu: a tile for each entry, in columns of two.
#pragma once

#include "simulator/shell/MenuWindow.h"

class CDlgMenu : public CBaseDialog, public sim::MenuWindow
{
    Q_OBJECT
public:
    explicit CDlgMenu(const sim::Menu& menu);

    int SelectedEntry() const override { return m_iSelected; }

    void Init() override { UpdateWnd(); }
    void Uninit() override {}
    void UpdateWnd() override;
    void OnFocusChanged(bool focused) override;
    bool OnAction(const QString& action) override;
    bool eventFilter(QObject* target, QEvent* event) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int Count() const { return static_cast<int>(Entries().size()); }
    QRect TileRect(int index) const;
    void Select(int index);

    int m_iSelected = 0;
};
