// Constructing, destroying and moving objects in raw memory, and the typed node pool of the lists.
#pragma once

#include "lib/ETLLib/_chCheck.h"
#include "platform/EtlMemory.h"

#include <cstddef>
#include <new>
#include <utility>

namespace ETL_AllocHelper {

// Keeps an object's lifetime apart from its memory: containers bring the raw memory, and these
// templates run constructors and destructors in it. When a check fails, it is reported and the
// operation is skipped. The node pool joins both halves, borrowing memory before construction and
// returning it after destruction.
constexpr int RoundUp(int nCount, int nStep)
{
    // 5 in steps of 4 gives 8 / 4 * 4 = 8, and 8 itself stays 8.
    return (nCount + nStep - 1) / nStep * nStep;
}

template <class T>
void DestructObject(T* pObjects)
{
    if (ETL_TraceHelper::checkAlloc(pObjects != nullptr, 67, "pObjects != NULL"))
        pObjects->~T();
}

template <class T>
void ConstructObjects(T* pObjects, int nCount)
{
    if (!ETL_TraceHelper::checkAlloc(pObjects && nCount > 0, 74, "pObjects != NULL && nCount > 0"))
        return;
    for (int i = 0; i < nCount; ++i)
        new (pObjects + i) T();
}

template <class T>
void DestructObjects(T* pObjects, int nCount)
{
    // An empty range fails this check too, so callers test for it beforehand.
    if (!ETL_TraceHelper::checkAlloc(pObjects && nCount > 0, 89, "pObjects != NULL && nCount > 0"))
        return;
    for (int i = 0; i < nCount; ++i)
        pObjects[i].~T();
}

// The ranges may overlap when the destination lies before the source.
template <class T>
void MoveObjectsDown(T* pDest, T* pSrc, int nCount)
{
    if (!ETL_TraceHelper::checkAlloc(pDest && pSrc && nCount >= 0, 101, "pDest != NULL && pSrc != NULL && nCount >= 0"))
        return;
    // Going upwards reads a source element before it is overwritten. The assignment needs live
    // objects on both sides, and the tail of the source stays behind as moved-from objects.
    for (int i = 0; i < nCount; ++i)
        pDest[i] = std::move(pSrc[i]);
}

template <class TNode, int nNodesPerBlock>
class chAlloc_Node_dynamic : public baseDynamicNodeAlloc
{
public:
    template <class... TArgs>
    TNode* NewNode(TArgs&&... args)
    {
        static_assert(alignof(TNode) <= alignof(std::max_align_t));
        return new (borrow_node(sizeof(TNode), nNodesPerBlock)) TNode(std::forward<TArgs>(args)...);
    }

    void DeleteNode(TNode* pNode)
    {
        DestructObject(pNode);
        return_node(pNode);
    }
};

} // namespace ETL_AllocHelper
