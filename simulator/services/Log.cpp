#include "simulator/services/Log.h"

#include "platform/Log.h"

#include <QString>

#include <cstdarg>
#include <cstdio>

namespace {

// Never destroyed: the library's singletons may log while the process exits.
std::function<void(const std::string&)>& Sink()
{
    static auto* sink = new std::function<void(const std::string&)>;
    return *sink;
}

int PrintedLevel()
{
    static const int level = std::max<int>(qEnvironmentVariableIntValue("PHONE_SIM_LOG"), LEVEL_WARNING);
    return level;
}

} // namespace

void sim::SetLogSink(std::function<void(const std::string&)> sink)
{
    Sink() = std::move(sink);
}

void app_log(int module, int level, const char* format, ...)
{
    if (!Sink() && level > PrintedLevel())
        return;

    va_list arguments;
    va_start(arguments, format);
    const std::string line = QString::vasprintf(format, arguments).trimmed().toStdString();
    va_end(arguments);

    if (Sink())
        Sink()(line);
    else
        std::fprintf(stderr, "[%d:%d] %s\n", module, level, line.c_str());
}
