-- What the board remembers. The host writes it to the data folder.

local saved = {}

function saved.flag(name, default)
    return GameDataUtils.GetInt(name, default and 1 or 0) == 1
end

function saved.setFlag(name, value)
    GameDataUtils.SaveInt(name, value and 1 or 0)
end

function saved.stars(level)
    return GameDataUtils.GetInt("stars." .. level, 0)
end

function saved.setStars(level, stars)
    GameDataUtils.SaveInt("stars." .. level, stars)
end

return saved
