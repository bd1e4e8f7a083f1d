#pragma once

// A session with recording sinks attached, for tests that run commands on it.

#include "tests/engine/test_session.h"
#include "tests/support/core_app.h"

#include <gtest/gtest.h>

namespace zl::engine::test {

template <typename Notify = RecordingNotify>
class SessionTest : public testing::Test {
protected:
    void SetUp() override
    {
        zl::test::coreApp();
        session.SetNotify(&notify);
        session.SetLog(&log);
    }

    Journal journal;
    Notify notify;
    RecordingLog log;
    CommBase session;
};

}  // namespace zl::engine::test
