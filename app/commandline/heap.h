#pragma once
// The memory of a report: a long series touches some megabytes once each (the file's text, the
// store, the tests' arrays, the output), and on small fresh pages every first touch is a page
// fault that costs more than the work on that page.

namespace slc {

// Grows the heap once by enough for a report of the longest series, asks the kernel for huge
// pages there (where it gives them on request), and keeps freed memory for the next file instead
// of handing it back. Call it once, before the first file; under another allocator (the
// sanitizers') it changes nothing.
void PrepareReportHeap();

} // namespace slc
