#ifdef __SANITIZE_ADDRESS__

// Qt's offscreen platform never frees its screen, nor fontconfig its configuration.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:QScreen::QScreen\n"
           "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

#endif
