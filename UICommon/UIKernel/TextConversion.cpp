/*
 * Converts between UTF-8 and Qt strings, walks up Qt parent chains and sorts string lists in
 * place.
 */
#include "UICommon/UIKernel/TextConversion.h"

#include <QObject>

#include <algorithm>

QString toQString(const chString& text, bool check)
{
    const QString decoded = QString::fromUtf8(text.c_str());
    // Invalid bytes decode to replacement characters, so encoding the result again no longer gives
    // the same text.
    return check && fromQString(decoded) != text ? QString::fromLatin1(text.c_str()) : decoded;
}

chString fromQString(const QString& text)
{
    return text.toUtf8().constData();
}

bool isChildOf(QObject* object, QObject* ancestor)
{
    while (object && object != ancestor)
        object = object->parent();
    return object != nullptr;
}

bool isChildOf(const QObject* object, const char* className)
{
    while (object && !object->inherits(className))
        object = object->parent();
    return object != nullptr;
}

void SortStringList(chStringList& list)
{
    // Selection sort: the smallest remaining string is swapped forward, which needs no random
    // access.
    for (auto it = list.begin(); it != list.end(); ++it)
        std::iter_swap(it, std::min_element(it, list.end()));
}
