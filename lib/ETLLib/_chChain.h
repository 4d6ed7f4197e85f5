// The links and nodes of the doubly linked lists.
#pragma once

#include "lib/ETLLib/_chCheck.h"
#include "platform/EtlMemory.h"

#include <utility>

namespace ETL_ChainHelper {

// Links nodes through a base that knows nothing of their values, so a bare link can serve as a
// list's root. Linking and unlinking both come down to join_list_nodes, which sets the two facing
// pointers of a pair and accepts null on either side.
struct list_chain_pointer : pointer_chain_pNext, pointer_chain_pPrev
{
    list_chain_pointer* next() const { return static_cast<list_chain_pointer*>(get_pNext()); }
    list_chain_pointer* prev() const { return static_cast<list_chain_pointer*>(get_pPrev()); }
};

template <class T>
struct list_node_pointer : list_chain_pointer
{
    template <class... TArgs>
    explicit list_node_pointer(TArgs&&... args) : m_value(std::forward<TArgs>(args)...)
    {}

    T m_value;
};

template <class TKey, class TValue>
struct pair_type
{
    TKey first;
    TValue second;
};

inline void join_list_nodes(list_chain_pointer* pPrev, list_chain_pointer* pNext)
{
    if (pPrev)
        pPrev->set_pNext(pNext);
    if (pNext)
        pNext->set_pPrev(pPrev);
}

inline void link_list_node(list_chain_pointer* pNode, list_chain_pointer* pBefore)
{
    // This must come first: the second call overwrites pBefore's link to its old predecessor.
    join_list_nodes(pBefore->prev(), pNode);
    join_list_nodes(pNode, pBefore);
}

inline void unlink_list_node(list_chain_pointer* pNode)
{
    if (!ETL_TraceHelper::checkChain(pNode != nullptr, 73, "pNode != NULL"))
        return;
    // The neighbours are joined while pNode still knows them; clearing its links earlier would
    // lose both sides.
    join_list_nodes(pNode->prev(), pNode->next());
    pNode->set_pNext(nullptr);
    pNode->set_pPrev(nullptr);
}

} // namespace ETL_ChainHelper
