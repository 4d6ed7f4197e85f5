// The channel that carries pending and committed characters to an edit. Delivery is direct: when a call returns, the
// edit has the text.
#pragma once

#include "lib/ETLLib/_chString.h"

class QString;
class QWidget;

class IMFrame
{
public:
    // Shows the text as uncommitted input, with the cursor behind it.
    void sendPreeditString(QWidget* edit, const QString& text) const;
    // Replaces the uncommitted input by the text. An empty text only removes it.
    void sendCommitString(QWidget* edit, const QString& text) const;
};

IMFrame* getInstanceIME();

void imeSendPreeditContent(QWidget* edit, const chString& text);
void imeSendCommitContent(QWidget* edit, const chString& text);
