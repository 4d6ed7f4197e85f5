/*
 * Provides the library's memory: plain blocks, growing array buffers, and a node allocator that
 * carves nodes from larger blocks and keeps the unused ones in a linked list. Growth goes through
 * Reallocate, which throws instead of returning null.
 */
#include "platform/EtlMemory.h"

#include "lib/ETLLib/_chAlloc.h"

#include <cstdlib>

namespace {

void* Reallocate(void* block, size_t bytes)
{
    void* result = std::realloc(block, bytes);
    // On failure realloc leaves the old block intact, and the throw keeps callers from overwriting
    // their pointer to it.
    if (!result)
        throw std::bad_alloc();
    return result;
}

} // namespace

void* ETL_StringHelper::dynamicAlloc::realloc(void* pBlock, int nBytes)
{
    return Reallocate(pBlock, nBytes);
}

void ETL_StringHelper::dynamicAlloc::free(void* pBlock)
{
    std::free(pBlock);
}

namespace ETL_AllocHelper {

// Stands at the start of each block, and in each free node.
struct alignas(std::max_align_t) baseDynamicNodeAlloc::Link
{
    Link* next;
};

baseDynamicNodeAlloc::~baseDynamicNodeAlloc()
{
    // The next pointer is read before the block is freed. Free nodes lie inside the blocks, so
    // they need no release of their own.
    while (m_pBlocks)
        std::free(std::exchange(m_pBlocks, m_pBlocks->next));
}

void* baseDynamicNodeAlloc::borrow_node(int nNodeSize, int nNodesPerBlock)
{
    if (!m_pFreeNodes) {
        // Each node must have room for a Link while it is free. With a Link of 16 bytes, a node of
        // 20 takes 32.
        const size_t stride = RoundUp(nNodeSize, sizeof(Link));
        m_pBlocks = new (Reallocate(nullptr, sizeof(Link) + stride * nNodesPerBlock)) Link{m_pBlocks};
        // Going backwards leaves the block's first node at the head of the list, so nodes are lent
        // in ascending order.
        for (int i = nNodesPerBlock - 1; i >= 0; --i)
            return_node(reinterpret_cast<char*>(m_pBlocks + 1) + stride * i);
    }
    return std::exchange(m_pFreeNodes, m_pFreeNodes->next);
}

void baseDynamicNodeAlloc::return_node(void* pNode)
{
    // The link overwrites the node's own bytes, so its content must be finished with by now.
    m_pFreeNodes = new (pNode) Link{m_pFreeNodes};
}

void baseDynamicNodeAlloc::swap(baseDynamicNodeAlloc& other) noexcept
{
    // Both lists move together, because the free nodes point into the blocks of the same
    // allocator.
    std::swap(m_pBlocks, other.m_pBlocks);
    std::swap(m_pFreeNodes, other.m_pFreeNodes);
}

} // namespace ETL_AllocHelper

namespace ETL_ChainHelper {

void* pointer_chain_pNext::get_pNext() const
{
    return m_pNext;
}

void pointer_chain_pNext::set_pNext(void* pNext)
{
    m_pNext = pNext;
}

void* pointer_chain_pPrev::get_pPrev() const
{
    return m_pPrev;
}

void pointer_chain_pPrev::set_pPrev(void* pPrev)
{
    m_pPrev = pPrev;
}

} // namespace ETL_ChainHelper

void ETL_ArrayHelper::base_alloc_buffer(void*& pBuffer, int& nAllocCount, int nNewAllocCount, int nElementSize)
{
    // The product is computed as size_t, since count times size may exceed an int.
    pBuffer = Reallocate(pBuffer, static_cast<size_t>(nNewAllocCount) * nElementSize);
    nAllocCount = nNewAllocCount;
}

void ETL_ArrayHelper::base_free_buffer(void*& pBuffer, int& nAllocCount)
{
    std::free(std::exchange(pBuffer, nullptr));
    nAllocCount = 0;
}
