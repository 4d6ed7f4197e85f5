// Remembers that a network setting was saved, so that the inactivity timer reboots the phone to apply it.
#pragma once

class CNetworkChangeObject
{
public:
    bool GetNetworkChangeFlag() const;
    // The flag is sticky: passing false never clears it.
    void SetNetworkChangeFlag(bool changed);
    void ClearChangeFlag();

private:
    static bool m_bNetworkChangeFlag;
};

CNetworkChangeObject* GetNetworkChangeObjectInstance();
