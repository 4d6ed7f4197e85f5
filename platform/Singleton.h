// The GetInstance() of the shell's controllers and managers.
#pragma once

template <class T>
class Singleton
{
public:
    static T* GetInstance()
    {
        static T instance;
        return &instance;
    }
};
