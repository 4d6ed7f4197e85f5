// The shell's log. Formats are printf formats that end in a newline. Never pass a secret.
#pragma once

enum LOG_MODULE : int {
    LOG_SEARCH = 4,
    LOG_DSSKEY = 8,
    LOG_SETTINGS = 9,
    LOG_INPUT_METHOD = 46,
    LOG_MAIN_WND = 47,
    LOG_PICTURE = 49,
    LOG_PROVISIONING = 50,
    LOG_LINE_KEY = 55,
    LOG_SHELL = 100,
};

enum LOG_LEVEL : int { LEVEL_ERROR = 3, LEVEL_WARNING = 4, LEVEL_TRACE = 6, LEVEL_DETAIL = 7 };

void app_log(int module, int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
