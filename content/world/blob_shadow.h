#pragma once

namespace pelmora {

/// Makes the soft dark spot that `BlobShadows` draws available under its name, for this run.
void RegisterBlobShadow();

}  // namespace pelmora
