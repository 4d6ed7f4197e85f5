// The interface of a media browser, with the two kinds of media. Neither does anything on this phone.
#pragma once

class CResourceManager
{
public:
    virtual ~CResourceManager() = default;

    virtual void Preview() = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void SetToSystem() = 0;
    virtual void Delete() = 0;
    virtual void AfterDelete() = 0;
    virtual void BeforeDelete() = 0;
    virtual void SkipLastOne() = 0;
    virtual void SkipNextOne() = 0;
};

class CSoundManager : public CResourceManager
{
public:
    void Preview() override {}
    void Play() override {}
    void Pause() override {}
    void SetToSystem() override {}
    void Delete() override {}
    void AfterDelete() override {}
    void BeforeDelete() override {}
    void SkipLastOne() override {}
    void SkipNextOne() override {}
};

class CPhotoManager : public CResourceManager
{
public:
    void Preview() override {}
    void Play() override {}
    void Pause() override {}
    void SetToSystem() override {}
    void Delete() override {}
    void AfterDelete() override {}
    void BeforeDelete() override {}
    void Prev() {}
    void Next() {}
};
