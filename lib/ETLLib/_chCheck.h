// The checks inside the templates. Each has a fixed file name and line number, by which it is known in logs.
#pragma once

#include "platform/EtlTrace.h"

namespace ETL_TraceHelper {

struct chChecker
{
    const char* lpszFile;

    // Returns the condition, so that a check can also guard what follows.
    bool operator()(bool bCondition, int nLine, const char* lpszText) const
    {
        etlErrorMessage(bCondition, lpszFile, nLine, lpszText);
        return bCondition;
    }
};

inline constexpr chChecker checkAlloc{"lib/ETLLib/_chAlloc"};
inline constexpr chChecker checkArray{"lib/ETLLib/_chArray"};
inline constexpr chChecker checkChain{"lib/ETLLib/_chChain"};
inline constexpr chChecker checkList{"lib/ETLLib/_chList"};
inline constexpr chChecker checkString{"lib/ETLLib/_chString"};

} // namespace ETL_TraceHelper
