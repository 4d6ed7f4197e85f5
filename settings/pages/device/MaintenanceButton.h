// The large red button of the reboot and reset pages.
#pragma once

class QWidget;
class qUIPushButton;

// The text is English.
qUIPushButton* CreateMaintenanceButton(QWidget* page, const char* text);
