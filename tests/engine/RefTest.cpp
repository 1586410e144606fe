/*
 * Checks that dropping the last strong reference does not destroy an object at once: it lives
 * until the release pool is drained, and a weak reference can still turn it into a strong one
 * before that.
 */
#include "engine/core/Ref.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Link : RefCounted {
    Ref<Link> next;
};

TEST(RefTest, WhatNothingHoldsLivesToTheEndOfTheFrameAndTakesItsChainAlong) {
    Ref<Link> head = make<Link>();
    head->next = make<Link>();
    const Weak<Link> tail = head->next.get();
    RefCounted::drainReleasePool();

    head = nullptr;
    EXPECT_NE(tail.get(), nullptr);
    // One drain frees both the head and the link that only the head held.
    RefCounted::drainReleasePool();
    EXPECT_EQ(tail.get(), nullptr);
}

TEST(RefTest, AnObjectPickedUpAgainWithinTheFrameSurvives) {
    Ref<Link> first = make<Link>();
    RefCounted::drainReleasePool();
    const Weak<Link> watched = first.get();

    first = nullptr;
    Ref<Link> second = watched.get();
    RefCounted::drainReleasePool();
    EXPECT_NE(watched.get(), nullptr);

    second = nullptr;
    RefCounted::drainReleasePool();
    EXPECT_EQ(watched.get(), nullptr);
}

}  // namespace
}  // namespace engine
