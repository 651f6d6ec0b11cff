// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A full disc for as long as it lives: the system refuses every byte of a
// file past `bytes` (the process's file size limit), with its own words for
// it (EFBIG, « File too large ») instead of the signal that would end the
// process.
#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        struct sigaction ignore { };
        ignore.sa_handler = SIG_IGN;
        EXPECT_EQ(sigaction(SIGXFSZ, &ignore, &handler_), 0);
        EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited_), 0);
        rlimit limit = unlimited_;
        limit.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &unlimited_);
        sigaction(SIGXFSZ, &handler_, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct sigaction handler_ { };
    rlimit unlimited_ {};
};
