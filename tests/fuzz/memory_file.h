// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fuzzer's bytes as a file in memory, which the program reads by path
// through /proc, exactly as it reads a file of its folder.

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

class MemoryFile
{
public:
    MemoryFile(const char *name, const std::uint8_t *data, std::size_t size)
        : fd_(memfd_create(name, 0))
    {
        if (fd_ < 0) {
            std::perror("memfd_create");
            std::abort();
        }
        for (std::size_t done = 0; done < size;) {
            const ssize_t wrote = write(fd_, data + done, size - done);
            if (wrote <= 0) {
                std::perror("write");
                std::abort();
            }
            done += std::size_t(wrote);
        }
    }
    ~MemoryFile() { close(fd_); }
    MemoryFile(const MemoryFile &) = delete;
    MemoryFile &operator=(const MemoryFile &) = delete;

    QString path() const { return QStringLiteral("/proc/self/fd/%1").arg(fd_); }

private:
    int fd_;
};
