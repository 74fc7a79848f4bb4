#pragma once
// Runs a piece of a test on a thread with a small stack, the size a Windows program's main
// thread gets, so that recursion deeper than the program may use shows as a crash here too.
#include <pthread.h>
#include <cstddef>
#include <functional>
#include <stdexcept>

inline void RunWithStack(std::size_t bytes, const std::function<void()> &body)
{
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, bytes);
    pthread_t thread;
    auto run = [](void *arg) -> void * {
        (*static_cast<const std::function<void()> *>(arg))();
        return nullptr;
    };
    const int started = pthread_create(&thread, &attributes, run,
                                       const_cast<std::function<void()> *>(&body));
    pthread_attr_destroy(&attributes);
    if (started != 0)
        throw std::runtime_error("cannot start a thread");
    pthread_join(thread, nullptr);
}

constexpr std::size_t WindowsMainStack = 1024 * 1024;
