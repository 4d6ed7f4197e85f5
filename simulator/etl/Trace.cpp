/*
 * Passes the library's messages to the shell's log: errors and warnings with their source
 * position, traces as formatted text.
 */
#include "platform/EtlTrace.h"

#include "lib/ETLLib/_chString.h"
#include "platform/Log.h"

namespace {

void Report(LOG_LEVEL level, const char* file, int line, const char* text)
{
    app_log(LOG_SHELL, level, "%s(%d): %s\n", file, line, text);
}

} // namespace

void ETL_TraceHelper::etlErrorMessage(int bCondition, const char* lpszFile, int nLine, const char* lpszText)
{
    // The condition is what should hold, so the message is logged when it is zero.
    if (!bCondition)
        Report(LEVEL_ERROR, lpszFile, nLine, lpszText);
}

void ETL_TraceHelper::etlWarningMessage(int bCondition, const char* lpszFile, int nLine, const char* lpszText)
{
    if (!bCondition)
        Report(LEVEL_WARNING, lpszFile, nLine, lpszText);
}

void ETL_TraceHelper::etlTrace(int nLevel, const char* lpszFormat, ...)
{
    chString text;
    va_list args;
    va_start(args, lpszFormat);
    text.FormatV(lpszFormat, args);
    va_end(args);
    // The finished text goes in as an argument, because a percent sign in it would be read as a
    // conversion if it were the format.
    app_log(LOG_SHELL, nLevel, "%s\n", text.c_str());
}
