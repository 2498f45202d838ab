// An independent writer and reader of our save file, built on Mono's BinaryFormatter.
// The tests drive it through files; every text crosses as hex of its UTF-8 bytes so that
// blanks, tabs and characters outside the basic plane need no quoting.
//
//   SavePeer write FILE SCRIPT    builds a store from SCRIPT and serialises it to FILE
//   SavePeer dump FILE [N]        prints "size capacity version", then "HEXKEY HEXVALUE" lines,
//                                 values unscrambled with N (default 0: as stored)
//
// SCRIPT lines: "scramble N" (values set later are scrambled with N), "set HEXKEY HEXVALUE"
// (replaces the value of the first pair with that key, or appends a pair), and
// "share FROM TO" (pair TO takes the very string object of pair FROM's value).
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

// Binds the game's classes by type name, whatever library name the file gives them.
sealed class ByNameBinder : SerializationBinder
{
    public override Type BindToType(string assemblyName, string typeName)
    {
        if (typeName == "SaveData") return typeof(SaveData);
        if (typeName == "DataState") return typeof(DataState);
        if (typeName == "SaveData[]") return typeof(SaveData[]);
        if (typeName.StartsWith("System.Collections.Generic.List`1[[SaveData,", StringComparison.Ordinal))
            return typeof(List<SaveData>);
        return null;
    }
}

static class SavePeer
{
    static int Main(string[] args)
    {
        try
        {
            if (args.Length == 3 && args[0] == "write") return Write(args[1], args[2]);
            if ((args.Length == 2 || args.Length == 3) && args[0] == "dump")
                return Dump(args[1], args.Length == 3 ? ParseNumber(args[2]) : 0);
            Console.Error.WriteLine("usage: SavePeer write FILE SCRIPT | dump FILE [N]");
            return 2;
        }
        catch (Exception e)
        {
            Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
            return 1;
        }
    }

    static int ParseNumber(string text)
    {
        if (text.StartsWith("0x", StringComparison.OrdinalIgnoreCase))
            return int.Parse(text.Substring(2), NumberStyles.HexNumber, CultureInfo.InvariantCulture);
        return int.Parse(text, CultureInfo.InvariantCulture);
    }

    static string Crypt(string text, int key)
    {
        var sb = new StringBuilder(text.Length);
        foreach (char c in text) sb.Append((char)(c ^ key));
        return sb.ToString();
    }

    static string FromHex(string hex)
    {
        var bytes = new byte[hex.Length / 2];
        for (int i = 0; i < bytes.Length; i++)
            bytes[i] = byte.Parse(hex.Substring(2 * i, 2), NumberStyles.HexNumber, CultureInfo.InvariantCulture);
        return new UTF8Encoding(false, true).GetString(bytes);
    }

    static string ToHex(string text)
    {
        var sb = new StringBuilder();
        foreach (byte b in new UTF8Encoding(false, false).GetBytes(text)) sb.Append(b.ToString("x2"));
        return sb.ToString();
    }

    // The store's replace-or-append, as the game does it.
    static void ReplaceItem(DataState data, string key, string value)
    {
        foreach (SaveData pair in data.items)
        {
            if (pair.Key == key)
            {
                pair.Value = value;
                return;
            }
        }
        data.AddItem(new SaveData(key, value));
    }

    static int Write(string file, string script)
    {
        var data = new DataState();
        int scramble = 0;
        foreach (string raw in File.ReadAllLines(script))
        {
            string[] f = raw.Split(' ');
            if (f.Length == 2 && f[0] == "scramble") scramble = ParseNumber(f[1]);
            else if (f.Length == 3 && f[0] == "set") ReplaceItem(data, FromHex(f[1]), Crypt(FromHex(f[2]), scramble));
            else if (f.Length == 3 && f[0] == "share") data.items[int.Parse(f[2])].Value = data.items[int.Parse(f[1])].Value;
            else if (raw.Trim().Length != 0) throw new InvalidDataException("bad script line: " + raw);
        }
        using (var stream = new FileStream(file, FileMode.Create, FileAccess.Write))
            new BinaryFormatter().Serialize(stream, data);
        return 0;
    }

    static BinaryFormatter Reader()
    {
        var formatter = new BinaryFormatter();
        formatter.Binder = new ByNameBinder();
        return formatter;
    }

    static int ListVersion(List<SaveData> list)
    {
        FieldInfo field = typeof(List<SaveData>).GetField("_version", BindingFlags.NonPublic | BindingFlags.Instance);
        return (int)field.GetValue(list);
    }

    static int Dump(string file, int scramble)
    {
        DataState data;
        using (var stream = new FileStream(file, FileMode.Open, FileAccess.Read))
            data = (DataState)Reader().Deserialize(stream);
        var output = new StringBuilder();
        output.Append(data.items.Count).Append(' ').Append(data.items.Capacity).Append(' ')
              .Append(ListVersion(data.items)).Append('\n');
        foreach (SaveData pair in data.items)
            output.Append(ToHex(pair.Key)).Append(' ').Append(ToHex(Crypt(pair.Value, scramble))).Append('\n');
        Console.Out.Write(output.ToString());
        return 0;
    }
}
