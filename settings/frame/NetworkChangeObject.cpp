#include "settings/frame/NetworkChangeObject.h"

bool CNetworkChangeObject::m_bNetworkChangeFlag = false;

bool CNetworkChangeObject::GetNetworkChangeFlag() const
{
    return m_bNetworkChangeFlag;
}

void CNetworkChangeObject::SetNetworkChangeFlag(bool changed)
{
    m_bNetworkChangeFlag = m_bNetworkChangeFlag || changed;
}

void CNetworkChangeObject::ClearChangeFlag()
{
    m_bNetworkChangeFlag = false;
}

CNetworkChangeObject* GetNetworkChangeObjectInstance()
{
    static CNetworkChangeObject instance;
    return &instance;
}
