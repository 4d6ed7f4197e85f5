// How the template library and its users report checks and traces. None of these ever aborts.
#pragma once

namespace ETL_TraceHelper {

// Both report the text when the condition is false. They run per character, so they must be cheap when it holds.
void etlErrorMessage(int bCondition, const char* lpszFile, int nLine, const char* lpszText);
void etlWarningMessage(int bCondition, const char* lpszFile, int nLine, const char* lpszText);

// The format is one of chVsprintf.
void etlTrace(int nLevel, const char* lpszFormat, ...);

} // namespace ETL_TraceHelper
