#pragma once

#include "framework/core/Service.h"

#include <any>
#include <map>
#include <optional>

// Four small stores that the framework keeps for the game. What they hold goes with the scene.
namespace Framework
{

/// Values in a tree, addressed by paths such as "player.bag.gold".
class DataNodeService final : public Service
{
public:
    void SetData(const std::string& path, std::any value) { m_nodes[path] = std::move(value); }

    /// Nothing when the node has no value, or one that is not exactly a T.
    template <class T>
    std::optional<T> GetData(const std::string& path) const
    {
        const auto node = m_nodes.find(path);
        const T* const value = node == m_nodes.end() ? nullptr : std::any_cast<T>(&node->second);
        return value ? std::optional<T>(*value) : std::nullopt;
    }

    /// With everything below it.
    void RemoveNode(const std::string& path);

private:
    std::map<std::string, std::any> m_nodes;
};

/// Named tables of rows, each found by the whole number in its first column.
class DataTableService final : public Service
{
public:
    using Row = std::vector<std::string>;
    using Table = std::map<int, Row>;

    /// Replaces the table `name` with the tab-separated `text`; empty lines and those that begin with '#' are
    /// skipped. A bad or repeated id is an Engine::FormatError, which leaves the old table.
    void ReadDataTable(const std::string& name, std::string_view text);

    /// Nothing when there is none. Valid until that table is read again or removed.
    const Table* GetDataTable(const std::string& name) const;
    void RemoveDataTable(const std::string& name) { m_tables.erase(name); }

private:
    std::map<std::string, Table> m_tables;
};

/// Named values that tune the game.
class ConfigService final : public Service
{
public:
    /// Adds the lines of `text`, each a name, a tab and a value; empty lines and those that begin with '#' are
    /// skipped. Any other line is an Engine::FormatError, and then nothing is added.
    void ReadConfig(std::string_view text);

    std::string GetString(const std::string& name, const std::string& fallback = {}) const;
    int GetInt(const std::string& name, int fallback = 0) const;
    float GetFloat(const std::string& name, float fallback = 0) const;

private:
    std::map<std::string, std::string> m_values;
};

/// Keeps things that are costly to make for a while, so that they can be used again.
class ObjectPoolService final : public Service
{
public:
    /// Keeps `object` under `name` for `expireSeconds` of real time, and then drops it.
    void Put(const std::string& name, std::any object, float expireSeconds = 60);

    /// Takes out the one that was put in last under `name`; empty when there is none.
    std::any Take(const std::string& name);

private:
    struct Kept
    {
        std::any object;
        float expiry = 0;
    };

    void OnFrame() override;

    std::multimap<std::string, Kept> m_kept;
};

} // namespace Framework
