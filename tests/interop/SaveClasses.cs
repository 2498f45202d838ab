// The game's save classes as the C# side sees them. Compiled into a library of its own
// (version 0.0.0.0) so that the files it writes name a library, as the game's files do.
using System;
using System.Collections.Generic;

[Serializable]
public class SaveData
{
    public string Key { get; set; }
    public string Value { get; set; }

    public SaveData() { }

    public SaveData(string key, string value)
    {
        Key = key;
        Value = value;
    }
}

[Serializable]
public class DataState
{
    public List<SaveData> items = new List<SaveData>();

    public void AddItem(SaveData item)
    {
        items.Add(item);
    }
}
