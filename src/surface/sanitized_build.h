#pragma once
// PIMBLY_SANITIZED is 1 in the address-sanitizer builds, whose allocator and shadow memory
// change what memory limits and page counts can be asked of the program.
#if defined(__SANITIZE_ADDRESS__)
#define PIMBLY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PIMBLY_SANITIZED 1
#endif
#endif
