#include "settings/pages/common/FieldText.h"

#include "UICommon/InputMethod/InputMethod.h"

#include <QLineEdit>
#include <QVariant>

namespace {

constexpr char LOADED_TEXT[] = "loadedText";
constexpr char SHOWN_TEXT[] = "shownText";

} // namespace

void LoadFieldText(QLineEdit* edit, const std::string& utf8)
{
    qReturnEdit(edit); // A pending character would outlive setText().
    edit->setText(QString::fromStdString(utf8));
    edit->setProperty(LOADED_TEXT, QByteArray::fromStdString(utf8));
    edit->setProperty(SHOWN_TEXT, edit->text());
}

std::string FieldText(const QLineEdit* edit)
{
    if (!IsFieldEdited(edit))
        return edit->property(LOADED_TEXT).toByteArray().toStdString();
    return edit->text().toStdString();
}

std::string TrimmedFieldText(const QLineEdit* edit)
{
    return IsFieldEdited(edit) ? edit->text().trimmed().toStdString() : FieldText(edit);
}

bool IsFieldEdited(const QLineEdit* edit)
{
    return edit->property(SHOWN_TEXT) != edit->text();
}

int FieldNumber(const QLineEdit* edit)
{
    return edit->text().trimmed().toInt();
}
