/*
 * Edits the VLAN fields of one port, although the controller reads and writes both ports in a
 * single record. ReadRecord() copies the port's fields out and keeps the full record beside them;
 * Merged() puts them back before a write. BeforeSetSubPage() has to choose the port before the
 * first read. Saving is overridden to refuse VLAN on either port while the WAN type is PPPoE.
 */
#include "settings/pages/network/DlgNetwork_VLAN.h"

#include "settings/pages/common/FieldText.h"

namespace {

constexpr int WAN_PORT = 0;
constexpr int VID_DIGITS = 4;
constexpr int MAX_VID = 4094;
constexpr int MAX_PRIORITY = 7;
constexpr int PPPOE_NOTE_MS = 3000;

// The tuple holds references into data, so it serves for reading and for writing, and must not
// outlive data.
auto PortFields(NetworkVlanData& data, int port)
{
    return port == WAN_PORT ? std::tie(data.wanEnabled, data.wanVid, data.wanPriority)
                            : std::tie(data.pcEnabled, data.pcVid, data.pcPriority);
}

} // namespace

CDlgNetwork_VLAN::CDlgNetwork_VLAN(QWidget* parent) : CNetworkPage(parent)
{
    InitData();
}

void CDlgNetwork_VLAN::InitData()
{
    PageRows rows(this);
    Bind(&PortVlan::enabled, rows.AddSwitch("WAN Port VLAN"));
    m_pVid = AddNumber(rows, "VID Number", &PortVlan::vid, VID_DIGITS);
    m_pPriority = AddNumber(rows, "Priority", &PortVlan::priority, 1);
    rows.Show();
}

QLineEdit* CDlgNetwork_VLAN::AddNumber(PageRows& rows, const char* label, int PortVlan::*member, int digits)
{
    QLineEdit* edit = rows.AddEdit(label, EDIT_NUMBER, "123");
    edit->setMaxLength(digits);
    // The field is an int and the editor holds text, so the binding converts both ways.
    Bind(
        member, edit, [edit](int number) { edit->setText(QString::number(number)); },
        [edit] { return FieldNumber(edit); });
    return edit;
}

void CDlgNetwork_VLAN::BeforeSetSubPage(void* data)
{
    // The number is copied here, so the opener's variable need not outlive this call. Without data
    // the port stays NO_PORT, which PortFields() treats as the PC port.
    if (data)
        m_iPort = *static_cast<const int*>(data);
}

// Fields that were never loaded are not checked, since their Save only loads them.
bool CDlgNetwork_VLAN::IsInputDataValid(InputDataErrorInfo& info)
{
    if (!HasRecord())
        return true;
    if (!CheckFields(info, {{m_pVid, EDIT_NUMBER, "VID nubmer is invalid!"},
                            {m_pPriority, EDIT_NUMBER, "Priority is invalid!"}}))
        return false;
    // Four digits still allow 0 and 4095 to 9999, so the range needs its own test after the
    // format.
    if (FieldNumber(m_pVid) < 1 || FieldNumber(m_pVid) > MAX_VID)
        return Refuse(info, "VID number should be 1-4094!", m_pVid);
    return FieldNumber(m_pPriority) <= MAX_PRIORITY || Refuse(info, "Priority should be 0-7!", m_pPriority);
}

bool CDlgNetwork_VLAN::SavePageData()
{
    if (!HasRecord())
        return LoadInsteadOfSaving(*this);
    PortVlan stored;
    if (!ReadStored(stored))
        return SaveFailed();
    // An unchanged page leaves before the PPPoE test, so it can be closed even if VLAN is already
    // on under PPPoE.
    if (!IsChanged(stored))
        return true;
    NetworkWanTypeData wan;
    if (!Network().GetWanTypeData(&wan))
        return SaveFailed();

    // Starts from the stored copy because Merged() needs the record of both ports that it carries.
    PortVlan page = stored;
    GetPageData(&page);
    // Either port counts: switching the WAN port off is still refused under PPPoE while the PC
    // port is on.
    if (const NetworkVlanData both = Merged(page); wan.type == WAN_PPPOE && (both.wanEnabled || both.pcEnabled)) {
        ShowFailure("VLAN unsupported in PPPoE!", PPPOE_NOTE_MS);
        return false;
    }
    return SaveOver(stored);
}

NetworkVlanData CDlgNetwork_VLAN::Merged(const PortVlan& record) const
{
    NetworkVlanData both = record.stored;
    // Assigns through the references into both. For port 0 a vid of 100 lands in wanVid, and the
    // PC fields stay as they were read.
    PortFields(both, m_iPort) = std::tie(record.enabled, record.vid, record.priority);
    return both;
}

bool CDlgNetwork_VLAN::ReadRecord(PortVlan& record) const
{
    if (!Network().GetVlanData(&record.stored))
        return false;
    std::tie(record.enabled, record.vid, record.priority) = PortFields(record.stored, m_iPort);
    return true;
}

bool CDlgNetwork_VLAN::WriteRecord(const PortVlan& record)
{
    return Network().SetVlanData(Merged(record));
}
