#pragma once
namespace brindale::secrets {
// libsodium is set up once, before its first use.
void EnsureSodium();
}  // namespace brindale::secrets
