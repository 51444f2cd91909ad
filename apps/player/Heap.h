#pragma once

/// Asks for large pages under the start of the main thread's heap. A start touches some 100 MB for the first time, and
/// with small pages the faults cost more than the work. Other threads keep heaps of their own: with one heap for all,
/// the threads that check the files at a start spend their time waiting for each other's allocations. Where the system
/// has no large pages to give, the heap keeps its small ones. Call it before any other thread exists.
void PreferLargePages();
