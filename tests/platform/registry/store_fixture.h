#pragma once

#include "platform/registry/registry.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <string>

namespace zl::test {

// Each test on a store of its own, in a folder that goes with it.
class StoreTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_path = folder() + "/registry.db";
        setenv("ZEPHLINE_REGISTRY", m_path.c_str(), 1);
        reg::CloseStore();
    }
    void TearDown() override { reg::CloseStore(); }

    std::string folder() const { return m_folder.path().toStdString(); }
    const std::string& storePath() const { return m_path; }

private:
    QTemporaryDir m_folder;
    std::string m_path;
};

}  // namespace zl::test
