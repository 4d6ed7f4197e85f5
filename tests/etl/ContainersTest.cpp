/*
 * Checks the list, the sorted map and the growing array of the ETL library for content, for where
 * elements lie in memory and for what is reported on misuse. Most list checks go through Values,
 * which tests the links in both directions as well as the size. Shared pointers and element
 * addresses reveal what the content alone would not, such as an element that was not destroyed or
 * was copied instead of moved.
 */
#include "lib/ETLLib/_chArray.h"
#include "lib/ETLLib/_chList.h"
#include "tests/support/Services.h"

#include <numeric>

namespace {

using ETL_ArrayHelper::chObjArray;
using ETL_ListHelper::chMapList_dynamic;
using IntList = ETL_ListHelper::chObjList_dynamic<int, 16>;
using Ints = std::vector<int>;

// Also walks the backward links.
Ints Values(const IntList& list)
{
    Ints values(list.begin(), list.end());
    // The reverse iterator starts at the list's end, so this also tests the link from the end back
    // to the last element.
    EXPECT_TRUE(std::equal(values.rbegin(), values.rend(), std::make_reverse_iterator(list.end())));
    EXPECT_EQ(list.size(), static_cast<int>(values.size()));
    return values;
}

TEST(ListTest, GrowsOverSeveralBlocksAndReusesErasedNodes)
{
    Ints expected(40);
    std::iota(expected.begin(), expected.end(), 0);
    IntList list;
    for (const int value : expected)
        list.push_back(value);
    EXPECT_EQ(Values(list), expected);

    // The address is kept to recognise the node: erase returns the element after the removed one,
    // and the new element must then take the freed place.
    const int* first = &*list.begin();
    EXPECT_EQ(*list.erase(list.begin()), 1);
    EXPECT_EQ(&*list.emplace(list.begin(), 0), first);
    EXPECT_EQ(Values(list), expected);
}

TEST(ListTest, ErasingTheEndIsReportedAndChangesNothing)
{
    const test::LogCapture log;
    IntList list;
    // Clearing an empty list is allowed and must stay silent, unlike the two calls of erase below.
    list.clear();
    EXPECT_EQ(log.Text(), "");
    // In an empty list begin() is the end, so this fails the first half of the reported condition,
    // and erasing the end of a filled list fails the second.
    list.erase(list.begin());
    list.push_back(7);
    list.erase(list.end());
    EXPECT_EQ(Values(list), Ints{7});
    EXPECT_TRUE(log.Contains("lib/ETLLib/_chList(168): !empty() && it.m_pThisNode != &m_vRootChain"));
}

TEST(ListTest, CopiesAreIndependentAndMovesKeepTheElementsInPlace)
{
    IntList list;
    const int* element = &list.push_back(1);
    IntList copy = list;
    copy.push_back(2);
    EXPECT_EQ(Values(list), Ints{1});

    copy = std::move(list);
    // The same address means that the node itself changed owner. The list moved from must then be
    // usable again without touching it.
    EXPECT_EQ(&*copy.begin(), element);
    list = IntList();
    list.push_back(3);
    EXPECT_EQ(Values(copy), Ints{1});
    EXPECT_EQ(Values(list), Ints{3});
}

TEST(MapListTest, KeysAreUniqueAndInByteOrder)
{
    // Counting shows whether a key was found or added: abc comes twice, so its inner keys reach 2.
    // Capitals sort before small letters, and é comes last because its first UTF-8 byte is above
    // the ASCII range.
    chMapList_dynamic<chString, chMapList_dynamic<int, int, 16>, 16> maps;
    for (const char* name : {"abc", "é", "ABC", "abc"}) {
        for (const int key : {5, 1, 3})
            ++maps[name][key];
    }
    EXPECT_EQ(maps.find("Abc"), maps.end());
    EXPECT_EQ(std::as_const(maps).find("abc")->second.size(), 3);

    std::string text;
    for (const auto& [name, map] : maps) {
        text += name.c_str();
        for (const auto& [key, count] : map)
            text += ' ' + std::to_string(key) + 'x' + std::to_string(count);
        text += ';';
    }
    EXPECT_EQ(text, "ABC 1x1 3x1 5x1;abc 1x2 3x2 5x2;é 1x1 3x1 5x1;");
}

TEST(ArrayTest, GrowsInStepsAndDestroysWhatItDrops)
{
    const auto token = std::make_shared<int>();
    {
        chObjArray<std::shared_ptr<int>, true, 4> array;
        // The capacity goes up in steps of 4 and is kept on shrinking: 5 needs 8, 2 stays at 8 and
        // 9 needs 12. The use count of 1 + size proves that the elements dropped between 5 and 2
        // were destroyed.
        for (const auto& [size, capacity] : {std::pair{5, 8}, {2, 8}, {9, 12}}) {
            array.SetArraySize(size);
            std::fill(array.begin(), array.end(), token);
            EXPECT_EQ(array.capacity(), capacity);
            EXPECT_EQ(token.use_count(), 1 + size);
        }
    }
    EXPECT_EQ(token.use_count(), 1);
}

TEST(ArrayTest, ListsSurviveItsGrowth)
{
    chObjArray<IntList, true, 4> buckets;
    buckets.SetArraySize(2);
    buckets[0].push_back(1);
    // A list's links lead to its own root node, so growing must move each list properly and not
    // just copy its bytes. One list is filled and one is empty, as both have links to keep right.
    buckets.SetArraySize(128);
    buckets[0].push_back(2);
    buckets[1].push_back(3);
    EXPECT_EQ(Values(buckets[0]), (Ints{1, 2}));
    EXPECT_EQ(Values(buckets[1]), Ints{3});
}

TEST(ArrayTest, PlainValuesAreAppendedAndRemoved)
{
    chObjArray<int, false, 4> array;
    for (const int value : {1, 2, 3, 4})
        array.push_back(value);
    // The array is full at 4 elements, so this call has to grow it while its argument refers to an
    // element in the old storage.
    array.push_back(array[0]);
    array.RemoveAt(1);
    // An index equal to the size removes nothing.
    array.RemoveAt(array.size());
    EXPECT_EQ(Ints(array.begin(), array.end()), (Ints{1, 3, 4, 1}));
}

} // namespace
