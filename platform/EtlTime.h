// Pausing and measuring time.
#pragma once

namespace ETL_MiscHelper {

// Blocks the calling thread.
void etlSleep(int nMilliseconds);

} // namespace ETL_MiscHelper

namespace ETL_BaseHelper {

class chTickTimer
{
public:
    chTickTimer();

    // The time since construction.
    long long GetMicrosecond() const;

private:
    long long m_nStart;
};

} // namespace ETL_BaseHelper
