// The memory behind the string and container templates. Whatever cannot allocate throws std::bad_alloc.
#pragma once

namespace ETL_StringHelper {

struct dynamicAlloc
{
    // A null block gives a new one; otherwise the contents are kept.
    static void* realloc(void* pBlock, int nBytes);
    static void free(void* pBlock);
};

} // namespace ETL_StringHelper

namespace ETL_AllocHelper {

// A pool of equally sized nodes, which keeps its memory until it is destroyed.
class baseDynamicNodeAlloc
{
public:
    baseDynamicNodeAlloc() = default;
    ~baseDynamicNodeAlloc();
    baseDynamicNodeAlloc(const baseDynamicNodeAlloc&) = delete;
    baseDynamicNodeAlloc& operator=(const baseDynamicNodeAlloc&) = delete;

    void* borrow_node(int nNodeSize, int nNodesPerBlock);
    void return_node(void* pNode);

    // Borrowed nodes stay where they are and belong to the other pool afterwards.
    void swap(baseDynamicNodeAlloc& other) noexcept;

private:
    struct Link;
    Link* m_pBlocks = nullptr;
    Link* m_pFreeNodes = nullptr;
};

} // namespace ETL_AllocHelper

namespace ETL_ChainHelper {

class pointer_chain_pNext
{
public:
    void* get_pNext() const;
    void set_pNext(void* pNext);

private:
    void* m_pNext = nullptr;
};

class pointer_chain_pPrev
{
public:
    void* get_pPrev() const;
    void set_pPrev(void* pPrev);

private:
    void* m_pPrev = nullptr;
};

} // namespace ETL_ChainHelper

namespace ETL_ArrayHelper {

// Resizes the buffer, which may be null. Its elements are kept, but may be moved bytewise.
void base_alloc_buffer(void*& pBuffer, int& nAllocCount, int nNewAllocCount, int nElementSize);

// Leaves the buffer null and the count 0.
void base_free_buffer(void*& pBuffer, int& nAllocCount);

} // namespace ETL_ArrayHelper
