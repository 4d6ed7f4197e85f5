#include "settings/pages/account/DlgDNDCustom.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Forwarding.h"
#include "platform/WindowStack.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/Softkeys.h"

using NS_SETTING::CDndController;

namespace {

constexpr char ALL_ON[] = "allon";
constexpr char ALL_OFF[] = "alloff";

} // namespace

CDlgDNDCustom::CDlgDNDCustom(QWidget* parent) : CStateListPage(parent)
{
    SetWindowTitle(TranslateText("Custom DND"));
    ListLines();
}

// While the lines read differ, or none could be read, the softkey keeps its offer.
bool CDlgDNDCustom::ShowStates()
{
    bool allRead = true;
    bool allSame = true;
    std::optional<bool> previous;
    for (const Link& line : Links()) {
        DndData record;
        if (!CDndController::GetInstance()->GetDndData(&record, line.id)) {
            line.ShowState(std::nullopt);
            allRead = false;
            continue;
        }
        if (previous && *previous != record.enabled)
            allSame = false;
        line.ShowState(record.enabled);
        previous = record.enabled;
    }
    if (allSame)
        m_bOfferAllOn = !previous.value_or(!m_bOfferAllOn);
    emit RefreshSoftkey();
    return allRead;
}

bool CDlgDNDCustom::GetSoftkeyData(std::vector<CSoftKeyBarData>& keys)
{
    if (Links().empty())
        RemoveSoftkey(keys[SOFTKEY_IME]);
    else if (m_bOfferAllOn)
        SetSoftkey(keys[SOFTKEY_IME], ALL_ON, "All On", "softkey_all_on.png");
    else
        SetSoftkey(keys[SOFTKEY_IME], ALL_OFF, "All Off", "softkey_all_off.png");
    return CStateListPage::GetSoftkeyData(keys);
}

bool CDlgDNDCustom::OnAction(const QString& action)
{
    if (action != ALL_ON && action != ALL_OFF)
        return CStateListPage::OnAction(action);
    const bool on = action == ALL_ON;
    SetAllStatus(on);
    m_bOfferAllOn = !on;
    ShowStates();
    return true;
}

void CDlgDNDCustom::SetAllStatus(bool on)
{
    auto* controller = CDndController::GetInstance();
    bool failed = false;
    for (const Link& line : Links()) {
        DndData record;
        const bool read = controller->GetDndData(&record, line.id);
        record.enabled = on;
        if (!read || !controller->SetDndData(record, line.id))
            failed = true;
    }
    if (failed)
        SaveFailed();
}

void CDlgDNDCustom::Enter(int lineId)
{
    BaseUI_CreateSubPage(SubMenuData("OpenSubPage(dnd)", &lineId));
}
