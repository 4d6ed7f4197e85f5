// The bridge between the shell's UTF-8 strings and Qt's, with two small utilities that the pages share.
#pragma once

#include "lib/ETLLib/_chList.h"
#include "lib/ETLLib/_chString.h"

#include <QString>

class QObject;

// Also takes a std::string or a literal. With the check, a text that is not valid UTF-8 is read as Latin-1.
QString toQString(const chString& text, bool check = false);
chString fromQString(const QString& text);

// Whether the object is the ancestor or lies below it.
bool isChildOf(QObject* object, QObject* ancestor);
// Whether the object or one of its ancestors inherits the class.
bool isChildOf(const QObject* object, const char* className);

// Ascending by bytes.
void SortStringList(chStringList& list);
