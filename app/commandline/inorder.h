#pragma once
// Work on many items on several threads, handed on one by one in their own order.
#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace slc {

// Makes items 0 .. count-1 with `make(i)` on `jobs` threads and hands each, in the order of i, to
// `use(i, item)` on the calling thread. At most `ahead` items are made or held beyond the one
// being used, so memory stays bounded however many items there are. What `make` throws is
// thrown here when its item's turn comes; the threads are then stopped and joined.
template <class Make, class Use>
void MakeInOrder(std::size_t count, unsigned jobs, std::size_t ahead, Make make, Use use)
{
    using Item = std::invoke_result_t<Make &, std::size_t>;
    struct Slot {
        std::optional<Item> item;
        std::exception_ptr failure;
        bool done = false;
    };
    ahead = std::max<std::size_t>(ahead, 1);
    std::vector<Slot> held(ahead);
    std::mutex lock;
    std::condition_variable madeOne, usedOne;
    std::size_t next = 0, used = 0;
    bool stopping = false;

    const auto work = [&] {
        for (;;) {
            std::size_t i;
            {
                std::unique_lock<std::mutex> hold(lock);
                usedOne.wait(hold, [&] { return stopping || next >= count || next < used + ahead; });
                if (stopping || next >= count)
                    return;
                i = next++;
            }
            Slot slot;
            try {
                slot.item.emplace(make(i));
            } catch (...) {
                slot.failure = std::current_exception();
            }
            slot.done = true;
            {
                const std::lock_guard<std::mutex> hold(lock);
                held[i % ahead] = std::move(slot);
            }
            madeOne.notify_one();
        }
    };

    std::vector<std::thread> threads;
    const auto stop = [&] {
        {
            const std::lock_guard<std::mutex> hold(lock);
            stopping = true;
        }
        usedOne.notify_all();
        for (std::thread &thread : threads)
            thread.join();
        threads.clear();
    };
    try {
        for (unsigned j = 0; j < jobs && j < count; ++j)
            threads.emplace_back(work);
        for (std::size_t i = 0; i < count; ++i) {
            Slot slot;
            {
                std::unique_lock<std::mutex> hold(lock);
                madeOne.wait(hold, [&] { return held[i % ahead].done; });
                slot = std::move(held[i % ahead]);
                held[i % ahead] = Slot();
                used = i + 1;
            }
            usedOne.notify_all();
            if (slot.failure)
                std::rethrow_exception(slot.failure);
            use(i, std::move(*slot.item));
        }
    } catch (...) {
        stop();
        throw;
    }
    stop();
}

} // namespace slc
