// A growable array. With bObject it constructs and destroys its elements; without, they are plain values that start
// uninitialised. Its memory grows in steps of nGrowBy elements and never shrinks.
#pragma once

#include "lib/ETLLib/_chAlloc.h"

#include <type_traits>

namespace ETL_ArrayHelper {

// Keeps elements side by side in one buffer and tracks how many slots exist and how many are in
// use. Additions go through SetArraySize, which grows the buffer before it constructs elements;
// removals end in Truncate, which destroys the tail but keeps the memory. Growth can move the
// buffer, so pointers, iterators and references to elements last only until then.
template <class T, bool bObject, int nGrowBy>
class chMeth_ObjArray
{
public:
    using value_type = T;

    chMeth_ObjArray() = default;
    chMeth_ObjArray(chMeth_ObjArray&& other) noexcept { swap(other); }
    chMeth_ObjArray& operator=(chMeth_ObjArray&& other) noexcept
    {
        // The temporary takes the other's buffer and leaves with this array's old one, which it
        // destroys. Moving an array onto itself therefore leaves it unchanged.
        chMeth_ObjArray(std::move(other)).swap(*this);
        return *this;
    }

    ~chMeth_ObjArray()
    {
        Truncate(0);
        // The elements must be gone before their memory is. The check afterwards expects both the
        // pointer and the count to have been reset.
        void* pBuffer = m_aT;
        base_free_buffer(pBuffer, m_nAllocCount);
        ETL_TraceHelper::checkArray(!pBuffer && m_nAllocCount == 0, 51, "m_aT == NULL && m_nAllocCount == 0");
    }

    int size() const { return m_nElementCount; }
    int capacity() const { return m_nAllocCount; }
    bool IsEmpty() const { return m_nElementCount == 0; }

    T* begin() { return m_aT; }
    T* end() { return m_aT + m_nElementCount; }
    const T* begin() const { return m_aT; }
    const T* end() const { return m_aT + m_nElementCount; }

    T& operator[](int iIndex) { return const_cast<T&>(std::as_const(*this)[iIndex]); }
    const T& operator[](int iIndex) const
    {
        // The result of the check is not used here, so the caller must keep the index in range.
        ETL_TraceHelper::checkArray(m_aT && iIndex >= 0 && iIndex < m_nElementCount, 211,
                                    "this->m_aT != NULL && iIndex >= 0 && iIndex < m_nElementCount");
        return m_aT[iIndex];
    }

    bool SetArraySize(int nNewCount)
    {
        if (!ETL_TraceHelper::checkArray(nNewCount >= 0, 74, "nNewCount >= 0"))
            return true;
        if (nNewCount <= m_nElementCount) {
            Truncate(nNewCount);
            return true;
        }
        // With steps of 4, asking for 5 elements gives room for 8.
        if (nNewCount > m_nAllocCount)
            Grow(ETL_AllocHelper::RoundUp(nNewCount, nGrowBy));
        if constexpr (bObject)
            ETL_AllocHelper::ConstructObjects(end(), nNewCount - m_nElementCount);
        // Raised last, because end() has to point at the first new slot while the new elements are
        // constructed.
        m_nElementCount = nNewCount;
        return true;
    }

    // Taken by value, so an element of this same array can be pushed even if growing moves the
    // original.
    T& push_back(T value)
    {
        SetArraySize(m_nElementCount + 1);
        return end()[-1] = std::move(value);
    }

    void RemoveAt(int iIndex)
    {
        ETL_TraceHelper::checkArray(iIndex >= 0 && iIndex <= m_nElementCount, 174,
                                    "iIndex >= 0 && iIndex <= m_nElementCount");
        if (iIndex < 0 || iIndex >= m_nElementCount)
            return;
        // Removing index 1 of 5 moves three elements down; Truncate then destroys the moved-from
        // last one.
        ETL_AllocHelper::MoveObjectsDown(m_aT + iIndex, m_aT + iIndex + 1, m_nElementCount - iIndex - 1);
        Truncate(m_nElementCount - 1);
    }

    void swap(chMeth_ObjArray& other) noexcept
    {
        std::swap(m_aT, other.m_aT);
        std::swap(m_nAllocCount, other.m_nAllocCount);
        std::swap(m_nElementCount, other.m_nElementCount);
    }

private:
    void Truncate(int nNewCount)
    {
        // DestructObjects rejects an empty range, hence the comparison.
        if (bObject && nNewCount < m_nElementCount)
            ETL_AllocHelper::DestructObjects(m_aT + nNewCount, m_nElementCount - nNewCount);
        m_nElementCount = nNewCount;
    }

    void ResizeBuffer(int nAllocCount)
    {
        void* pBuffer = m_aT;
        // NOLINTNEXTLINE(bugprone-sizeof-expression): the elements may be pointers, and then a pointer is their size.
        base_alloc_buffer(pBuffer, m_nAllocCount, nAllocCount, sizeof(T));
        m_aT = static_cast<T*>(pBuffer);
    }

    // Objects may point at themselves, as a list's root does, so they move by their own constructor.
    void Grow(int nAllocCount)
    {
        if constexpr (bObject) {
            chMeth_ObjArray larger;
            larger.ResizeBuffer(nAllocCount);
            for (T& element : *this)
                new (larger.m_aT + larger.m_nElementCount++) T(std::move(element));
            // The old buffer and its moved-from elements go to the local array, whose destructor
            // disposes of them.
            swap(larger);
        } else {
            static_assert(std::is_trivially_copyable_v<T>);
            ResizeBuffer(nAllocCount);
        }
    }

    // Null until the first growth. With bObject, exactly the first m_nElementCount slots hold live
    // objects.
    T* m_aT = nullptr;
    int m_nAllocCount = 0;
    int m_nElementCount = 0;
};

template <class T, bool bObject = true, int nGrowBy = 4>
class chObjArray : public chMeth_ObjArray<T, bObject, nGrowBy>
{
};

} // namespace ETL_ArrayHelper
