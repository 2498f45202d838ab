// Times Mono's BinaryFormatter writing and reading the save store, for the save benchmark
// to print beside our own figures. The classes are the game's as they are (the library
// built from tests/interop/SaveClasses.cs) and the formatter has no binder, so what is
// timed is BinaryFormatter alone.
//
//   SaveBenchPeer write|read PAIRS FILE
//
// FILE holds our writer's bytes for the same store. The peer first checks that its own
// bytes for the store are the very same, then reads FILE's bytes when timing a read. It
// prints two numbers, nanoseconds per call: the best and the median of seven runs.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

static class SaveBenchPeer
{
    const int Runs = 7;
    const double RunMilliseconds = 50;

    static int Main(string[] args)
    {
        try
        {
            if (args.Length != 3 || (args[0] != "write" && args[0] != "read"))
            {
                Console.Error.WriteLine("usage: SaveBenchPeer write|read PAIRS FILE");
                return 2;
            }
            int pairs = int.Parse(args[1], CultureInfo.InvariantCulture);
            return Bench(args[0], pairs, File.ReadAllBytes(args[2]));
        }
        catch (Exception e)
        {
            Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
            return 1;
        }
    }

    static string Crypt(string text, int key)
    {
        var sb = new StringBuilder(text.Length);
        foreach (char c in text) sb.Append((char)(c ^ key));
        return sb.ToString();
    }

    // The store the C++ benchmark builds: keys "key0".., values the scrambled decimal text
    // of a number, as the game's integer settings look on disk.
    static DataState Store(int pairs)
    {
        var data = new DataState();
        for (int i = 0; i < pairs; i++)
            data.AddItem(new SaveData("key" + i, Crypt((i * 7919).ToString(CultureInfo.InvariantCulture), 0x5A)));
        return data;
    }

    static bool SameBytes(byte[] a, byte[] b)
    {
        if (a.Length != b.Length) return false;
        for (int i = 0; i < a.Length; i++)
            if (a[i] != b[i]) return false;
        return true;
    }

    static int Bench(string what, int pairs, byte[] ours)
    {
        DataState data = Store(pairs);
        var stream = new MemoryStream();
        var formatter = new BinaryFormatter();
        formatter.Serialize(stream, data);
        if (!SameBytes(stream.ToArray(), ours))
            throw new InvalidDataException("BinaryFormatter's bytes for this store differ from the file's");

        Action once;
        if (what == "write")
            once = () => { stream.SetLength(0); formatter.Serialize(stream, data); };
        else
            once = () => { formatter.Deserialize(new MemoryStream(ours, false)); };

        // Let the JIT compile and settle before anything is timed.
        Time(once, 4 * RunMilliseconds);
        var runs = new List<double>();
        for (int i = 0; i < Runs; i++) runs.Add(Time(once, RunMilliseconds));
        runs.Sort();
        Console.Out.WriteLine(runs[0].ToString("R", CultureInfo.InvariantCulture) + " " +
                              runs[Runs / 2].ToString("R", CultureInfo.InvariantCulture));
        return 0;
    }

    // Nanoseconds per call over a run of about `milliseconds`.
    static double Time(Action once, double milliseconds)
    {
        long calls = 0;
        var clock = Stopwatch.StartNew();
        do
        {
            for (int i = 0; i < 8; i++) once();
            calls += 8;
        } while (clock.Elapsed.TotalMilliseconds < milliseconds);
        clock.Stop();
        return clock.Elapsed.TotalMilliseconds * 1e6 / calls;
    }
}
