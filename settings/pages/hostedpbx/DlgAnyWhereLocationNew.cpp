#include "settings/pages/hostedpbx/DlgAnyWhereLocationNew.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/HostedPbx.h"
#include "settings/pages/common/InputMethods.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/PageRows.h"
#include "settings/pages/hostedpbx/CAnywhereUILogic.h"

#include <QLineEdit>

namespace {

constexpr int NAME_LENGTH = 25;
constexpr int NUMBER_LENGTH = 19;
constexpr int NUMBER_ROW = 1;

} // namespace

CDlgAnyWhereLocationNew::CDlgAnyWhereLocationNew(QWidget* parent) : CDlgBaseSubPage(parent)
{
    InitData();
}

void CDlgAnyWhereLocationNew::InitData()
{
    SetWindowTitle(TranslateText("New Location"));
    PageRows rows(this);
    m_pEditName = rows.AddEdit("Name", EDIT_NAME, TEXT_INPUT_METHODS);
    m_pEditName->setMaxLength(NAME_LENGTH);
    m_pEditNumber = rows.AddEdit("Phone Number", EDIT_DIAL_NUMBER, DIAL_INPUT_METHODS);
    m_pEditNumber->setMaxLength(NUMBER_LENGTH);
    rows.Show();
}

bool CDlgAnyWhereLocationNew::IsStatusChanged()
{
    return !m_pEditName->text().isEmpty() || !m_pEditNumber->text().isEmpty();
}

bool CDlgAnyWhereLocationNew::Refuse(const char* note)
{
    ShowFailure(note);
    m_pFrameList->SelectByIndex(NUMBER_ROW);
    m_pEditNumber->setFocus(Qt::OtherFocusReason);
    return false;
}

bool CDlgAnyWhereLocationNew::IsInputDataValid()
{
    const std::string number = GetNumber().toStdString();
    if (!BWCallControl_CheckPhoneNumberValid(number.c_str(), NUMBER_LENGTH))
        return Refuse("Number Invalid");
    if (AnyWhere_CheckNumberExit(number))
        return Refuse("Number exists");
    return true;
}

bool CDlgAnyWhereLocationNew::SavePageData()
{
    if (!IsInputDataValid())
        return false;
    CAnywhereUILogic::GetInstance()->RequestAddLocation(GetPageData(), true);
    BtnBackClick();
    return false;
}

SAYWLocation CDlgAnyWhereLocationNew::GetPageData()
{
    ReturnAllEdit();
    SAYWLocation location;
    location.strName = m_pEditName->text().toStdString();
    location.strPhoneNumber = m_pEditNumber->text().toStdString();
    location.bActive = true;
    return location;
}

// A character still pending on the keypad belongs to the number.
QString CDlgAnyWhereLocationNew::GetNumber()
{
    ReturnAllEdit();
    return m_pEditNumber->text();
}

void CDlgAnyWhereLocationNew::NotifyLocationAlreadyExist()
{
    ShowFailure(TranslateText("Number already exists!") + QString(": %1").arg(GetNumber()));
}

void CDlgAnyWhereLocationNew::OnCustomBack()
{
    BtnBackClick();
}
