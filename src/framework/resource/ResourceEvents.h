#pragma once

#include "framework/core/EventService.h"

#include <cstdint>
#include <string>

// What ResourceService::UpdateResources tells the EventService. Each try at a resource is a start, any number of
// changes, and a success or a failure.
namespace Framework
{

class ResourceUpdateStartEventArgs final : public FrameworkEventArgs<FrameworkEventId::ResourceUpdateStart>
{
public:
    std::string name;
};

class ResourceUpdateChangedEventArgs final : public FrameworkEventArgs<FrameworkEventId::ResourceUpdateChanged>
{
public:
    std::string name;
    std::int32_t currentLength = 0; ///< Of its compressed length.
};

class ResourceUpdateSuccessEventArgs final : public FrameworkEventArgs<FrameworkEventId::ResourceUpdateSuccess>
{
public:
    std::string name;
    std::int32_t compressedLength = 0;
};

class ResourceUpdateFailureEventArgs final : public FrameworkEventArgs<FrameworkEventId::ResourceUpdateFailure>
{
public:
    std::string name;
    std::string downloadUri;
    int retryCount = 0; ///< The resource is given up when this has reached `totalRetryCount`.
    int totalRetryCount = 0;
    std::string errorMessage;
};

} // namespace Framework
