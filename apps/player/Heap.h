#pragma once

/// Asks for large pages under the start of the heap, and sends the allocations of all threads there. A start touches
/// some 100 MB for the first time, and with small pages the faults cost more than the work. Where the system has no
/// large pages to give, the heap keeps its small ones. Call it before any other thread exists.
void PreferLargePages();
