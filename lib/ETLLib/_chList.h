// A doubly linked list with pooled nodes, and a sorted list that serves as a small map. An element keeps its address
// for as long as it is in its list.
#pragma once

#include "lib/ETLLib/_chAlloc.h"
#include "lib/ETLLib/_chChain.h"
#include "lib/ETLLib/_chString.h"

#include <iterator>
#include <type_traits>

namespace ETL_ListHelper {

// Walks a circular chain of links in which the list's own root marks the end, so inserting and
// erasing need no special case for the first or last element. The lists own their nodes through a
// pool: emplace borrows a node and links it, and erase unlinks it and gives it back. The map list
// builds on the same chain but picks the positions itself, which keeps its keys sorted. An
// iterator is just a pointer to a link and stays valid until its element is erased.
template <class T>
struct list_iterator
{
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = std::remove_const_t<T>;
    using difference_type = std::ptrdiff_t;
    using pointer = T*;
    using reference = T&;

    // The root is a bare link without a value, so end() must not be dereferenced.
    T& operator*() const { return static_cast<ETL_ChainHelper::list_node_pointer<value_type>*>(m_pThisNode)->m_value; }
    T* operator->() const { return &**this; }

    list_iterator& operator++() { return *this = {m_pThisNode->next()}; }
    list_iterator& operator--() { return *this = {m_pThisNode->prev()}; }
    // The next link is read before the pointer is replaced, and the old position is returned.
    list_iterator operator++(int) { return {std::exchange(m_pThisNode, m_pThisNode->next())}; }
    list_iterator operator--(int) { return {std::exchange(m_pThisNode, m_pThisNode->prev())}; }

    bool operator==(const list_iterator& other) const { return m_pThisNode == other.m_pThisNode; }
    bool operator!=(const list_iterator& other) const { return m_pThisNode != other.m_pThisNode; }

    ETL_ChainHelper::list_chain_pointer* m_pThisNode = nullptr;
};

// What lists and map lists have in common. The chain is circular, and its root stands for end().
template <class T, int nNodesPerBlock>
class chMeth_List
{
public:
    using value_type = T;
    using iterator = list_iterator<T>;
    using const_iterator = list_iterator<const T>;

    // A root linked to itself is the empty list: begin() then equals end().
    chMeth_List() { ETL_ChainHelper::join_list_nodes(&m_vRootChain, &m_vRootChain); }
    // Delegating makes the root a valid circle before the first insertion. It also means that the
    // destructor runs, and frees the nodes made so far, if copying an element throws.
    chMeth_List(const chMeth_List& other) : chMeth_List()
    {
        for (const T& value : other)
            emplace(end(), value);
    }
    chMeth_List(chMeth_List&& other) noexcept : chMeth_List() { TakeNodes(other); }
    ~chMeth_List() { clear(); }

    // The copy is complete before the old elements go, so a failed copy leaves this list alone and
    // assigning a list to itself works.
    chMeth_List& operator=(const chMeth_List& other) { return *this = chMeth_List(other); }
    chMeth_List& operator=(chMeth_List&& other) noexcept
    {
        // Without this test, moving a list onto itself would clear it first and then have nothing
        // to take.
        if (this != &other) {
            clear();
            TakeNodes(other);
        }
        return *this;
    }

    int size() const { return m_nCount; }
    bool empty() const { return m_nCount == 0; }

    iterator begin() { return {m_vRootChain.next()}; }
    iterator end() { return {&m_vRootChain}; }
    const_iterator begin() const { return {m_vRootChain.next()}; }
    // Iterators hold a plain link pointer, so const is dropped here; a const_iterator still hands
    // out const elements.
    const_iterator end() const { return {const_cast<ETL_ChainHelper::list_chain_pointer*>(&m_vRootChain)}; }

    // Returns the position after the erased element.
    iterator erase(iterator it)
    {
        if (!ETL_TraceHelper::checkList(!empty() && it != end(), 168, "!empty() && it.m_pThisNode != &m_vRootChain"))
            return end();
        // The iterator has to step on first, because unlinking clears the node's links and
        // deleting ends its life.
        auto* pNode = static_cast<node_type*>((it++).m_pThisNode);
        --m_nCount;
        ETL_ChainHelper::unlink_list_node(pNode);
        m_alloc.DeleteNode(pNode);
        return it;
    }

    void clear()
    {
        while (!empty())
            erase(begin());
    }

protected:
    // Constructs an element before the position.
    template <class... TArgs>
    iterator emplace(iterator it, TArgs&&... args)
    {
        // A default-constructed iterator has no link; after the report the element is appended
        // instead.
        if (!ETL_TraceHelper::checkList(it.m_pThisNode != nullptr, 282, "it.m_pThisNode != NULL"))
            it = end();
        node_type* pNode = m_alloc.NewNode(std::forward<TArgs>(args)...);
        ETL_ChainHelper::link_list_node(pNode, it.m_pThisNode);
        ++m_nCount;
        return {pNode};
    }

private:
    using node_type = ETL_ChainHelper::list_node_pointer<T>;

    // This list must be empty. Its root takes the place of the other's in that chain.
    void TakeNodes(chMeth_List& other)
    {
        // The pool must move along with the nodes, since erase later returns them to this list's
        // pool.
        m_alloc.swap(other.m_alloc);
        m_nCount = std::exchange(other.m_nCount, 0);
        // With A and B in the other list, this root first goes between B and the other root. Once
        // that root is unlinked, B is followed by this root and this root by A, so the order is
        // kept and no element moves.
        ETL_ChainHelper::link_list_node(&m_vRootChain, &other.m_vRootChain);
        ETL_ChainHelper::unlink_list_node(&other.m_vRootChain);
        // Unlinking left null links in the other root; joining it to itself makes that list empty
        // and usable again.
        ETL_ChainHelper::join_list_nodes(&other.m_vRootChain, &other.m_vRootChain);
    }

    ETL_AllocHelper::chAlloc_Node_dynamic<node_type, nNodesPerBlock> m_alloc;
    int m_nCount = 0;
    ETL_ChainHelper::list_chain_pointer m_vRootChain;
};

// Makes emplace public, as elements may stand anywhere here. In the map list it stays protected,
// because a free choice of position would break the key order.
template <class T, int nNodesPerBlock = 16>
class chObjList_dynamic : public chMeth_List<T, nNodesPerBlock>
{
public:
    using chMeth_List<T, nNodesPerBlock>::emplace;

    template <class... TArgs>
    T& emplace_back(TArgs&&... args)
    {
        return *emplace(this->end(), std::forward<TArgs>(args)...);
    }
    T& push_back(T value) { return emplace_back(std::move(value)); }
};

// Keys are unique and ascending; they need == and <.
template <class TKey, class TValue, int nNodesPerBlock>
class chMeth_MapList : public chMeth_List<ETL_ChainHelper::pair_type<TKey, TValue>, nNodesPerBlock>
{
public:
    // Creates the entry when it is missing.
    TValue& operator[](const TKey& key)
    {
        // One search serves both for the lookup and as the place to insert. With keys 2, 5 and 9,
        // looking for 6 stops at 9, and the new entry goes in before it.
        auto it = LowerBound(*this, key);
        if (it == this->end() || !(it->first == key))
            it = this->emplace(it, ETL_ChainHelper::pair_type<TKey, TValue>{key, TValue()});
        return it->second;
    }

    // end() when the key is missing.
    auto find(const TKey& key) { return Find(*this, key); }
    auto find(const TKey& key) const { return Find(*this, key); }

private:
    // A linear walk, so the cost grows with the number of entries. The map's type is a parameter
    // so that const and non-const lookups share the code.
    template <class TMap>
    static auto LowerBound(TMap& map, const TKey& key)
    {
        auto it = map.begin();
        while (it != map.end() && it->first < key)
            ++it;
        return it;
    }

    template <class TMap>
    static auto Find(TMap& map, const TKey& key)
    {
        const auto it = LowerBound(map, key);
        // The end has to be ruled out before the key is read, since the root holds none.
        return it != map.end() && it->first == key ? it : map.end();
    }
};

template <class TKey, class TValue, int nNodesPerBlock = 16>
class chMapList_dynamic : public chMeth_MapList<TKey, TValue, nNodesPerBlock>
{
};

} // namespace ETL_ListHelper

using chStringList = ETL_ListHelper::chObjList_dynamic<chString, 16>;
